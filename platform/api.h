// What game code reaches for: one include with short names for the engine's
// services. Game code includes core headers only, never a back end.
#pragma once

#include <string>
#include <string_view>

#include "app/ads.h"
#include "app/app_services.h"
#include "audio/audio_source.h"
#include "core/log.h"
#include "core/random.h"
#include "fx/particles.h"
#include "input/collider.h"
#include "input/input.h"
#include "render/camera.h"
#include "render/sprite_renderer.h"
#include "resources/resources.h"
#include "scene/component.h"
#include "scene/object.h"
#include "scene/scene.h"
#include "scenefile/registry.h"
#include "store/settings_store.h"
#include "time/clock.h"
#include "time/routine.h"
#include "tween/tween.h"
#include "ui/button.h"
#include "ui/image.h"
#include "ui/scroll_view.h"
#include "fx/animator.h"
#include "ui/grid_layout.h"
#include "ui/slider.h"
#include "ui/text.h"

namespace tw {

/// First active object of that name in the loaded scenes (scene order), or null.
inline GameObject* find(std::string_view name) { return SceneManager::main().find(name); }
/// Asks for a scene by build index or name; it replaces the current one at the end of the frame.
inline void load_scene(int build_index) { SceneManager::main().load(build_index); }
inline void load_scene(std::string_view name) { SceneManager::main().load(name); }
inline int current_scene() { return SceneManager::main().current_index(); }
inline void keep_alive(GameObject& o) { SceneManager::main().keep_alive(o); }
inline void destroy(GameObject& o, double delay = 0) { SceneManager::main().destroy(o, delay); }

inline SettingsStore& prefs() { return SettingsStore::main(); }
inline Tweens& tweens() { return Tweens::main(); }
inline Input& input() { return Input::main(); }
inline AdsService& ads() { return AdsService::main(); }
inline AppServices& app() { return AppServices::main(); }
inline const Clock& clock() { return Clock::main(); }
inline void log(std::string_view line) { Log::line(line); }
/// "The one object of this type in the scene": the first component of type T in the loaded scenes, or null.
template <class T> T* find_component() {
    for (Component* c : SceneManager::main().components())
        if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
}
/// A sprite by resource path ("Folder/Name"), or null with a log line.
inline const Sprite* load_sprite(std::string_view path) { return Resources::main().sprite(path); }

}  // namespace tw
