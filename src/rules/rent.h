#pragma once
// The rent paid on another player's street.

void Rent();
