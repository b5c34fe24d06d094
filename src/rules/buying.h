#pragma once
// Landing on a street nobody owns: its title deed, and the offer to buy it.

void LandOnUnowned();
void BuyStreet();
