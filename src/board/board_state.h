// State owned by the board subsystem; one instance lives in Game.
#pragma once

struct BoardState {};
