// The loading screen: the hub every routed move goes through. It animates its
// bar and dots for 6 s, then opens the scene that GameManager.scene_name names.
#pragma once

#include <optional>

#include "game_manager.h"
#include "platform/api.h"

namespace shell {

/// Build index of the scene a routing key opens ("home" 1, "mainscene" 3, "match" 4, "slime" 6);
/// nothing for any other key, null included. Keys match exactly, letter case included.
std::optional<int> scene_for_key(const MaybeName& key);

class Loading_Script : public tw::Component {
public:
    void start() override;
    static void describe(tw::TypeBuilder<Loading_Script>&) {}

private:
    tw::Routine run();
};

}  // namespace shell
