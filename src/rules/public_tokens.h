#pragma once
// The public tokens walk the board after each round; the street each reaches yields an eighth of its
// value to its owner.

void MovePublic();
