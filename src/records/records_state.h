// State owned by the records subsystem; one instance lives in Game.
#pragma once

struct RecordsState {};
