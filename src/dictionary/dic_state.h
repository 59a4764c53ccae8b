// State owned by the dictionary subsystem; one instance lives in Game.
#pragma once

struct DicState {};
