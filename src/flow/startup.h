#pragma once
// The two ends of a run: StartUp (street names, graphics, squares, frame) and ShutDown, the exit handler.

void StartUp();
void InitGraphics();
void PlaceSquares();
void DrawFrame();
void ShutDown();
