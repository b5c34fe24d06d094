#pragma once
// Landing on one's own street: buying the rest of its block, building flats and hotels on a whole block,
// and capitalising a street.

void OwnSquare();
void InvestOrCapitalise();
void Capitalise();
