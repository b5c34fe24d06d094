#pragma once
// The native game's start, on the headless host, in the current directory: StartUp, then the setup menu
// answered for a new game of four blocks with the players Ann and Bo, no public tokens, cap level 0.
// Shared by the helpers of the browser tests (web_files.sh).

#include "flow/setup_menu.h"
#include "flow/startup.h"
#include "platform/headless/headless_host.h"

inline void StartNativeNewGame(HeadlessHost& host) {
  StartUp();
  host.TypeKeys("24\r2ann\rbo\r\r\r");
  SetupMenu();
}
