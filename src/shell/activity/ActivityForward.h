// The two names nearly every activity header speaks of without needing their definitions:
// a clip of the scene and the context the activity runs in.
#pragma once

namespace eng {
class Clip;
}

namespace game {
class ActivityContext;
}
