// State owned by the shell subsystem; one instance lives in Game.
#pragma once

struct ShellState {};
