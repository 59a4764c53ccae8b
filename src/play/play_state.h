// State owned by the play subsystem; one instance lives in Game.
#pragma once

struct PlayState {};
