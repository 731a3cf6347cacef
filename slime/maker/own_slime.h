// The child's own slimes: what each is made of (a built-in type's feel, a
// colour, up to three add-ins), how they are kept in the settings store as a
// small JSON text, and the slime type each one makes.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "slime/body/slime_manager.h"

namespace slime {

/// The settings-store key of the kept slimes.
inline constexpr std::string_view kOwnSlimesKey = "myslimes";
/// Own slimes kept at most; a new one beyond them replaces the oldest.
inline constexpr int kMaxOwnSlimes = 3;
/// Add-ins one slime takes at most.
inline constexpr int kMaxAddins = 3;
/// The longest stored text read: three slimes take about 250 bytes.
inline constexpr std::size_t kMaxStoredBytes = 2048;

/// What one add-in lays on a slime's material (scene data: the maker's `addins`).
struct AddinLook {
    std::string name;                  ///< as stored ("beads", "glitter" …)
    float glitter = 0;                 ///< raises the material's glitter to at least this share
    tw::Color glitter_color{1, 1, 1, 1};
    float glitter_size = 0.05f;
    std::vector<tw::Beads> beads;      ///< spheres fixed to vertices
    std::vector<tw::Charms> charms;    ///< shaped glitter facets

    static void describe(tw::RecordBuilder<AddinLook>& r);
};

/// What a stored slime may name: the maker's bases, colours and add-ins.
struct MakerChoices {
    std::function<bool(std::string_view)> known_base;
    std::function<bool(std::string_view)> known_addin;
    int colours = 0;
};

struct OwnSlime {
    int id = 0;            ///< 1 and up, unique among the kept ones; a larger id was made later
    std::string base;      ///< name of the built-in type whose feel it has
    int colour = 0;        ///< index into the maker's colours
    std::vector<std::string> addins;  ///< add-in names, at most kMaxAddins, none twice

    friend bool operator==(const OwnSlime&, const OwnSlime&) = default;
};

/// The kept slimes in the stored text, oldest first. What is bad is left out with a log line
/// saying why: a text too long or not JSON of the right shape drops them all; an entry with an
/// unknown base, a colour off the palette, unknown, repeated or too many
/// add-ins, or a repeated id drops that entry. At most kMaxOwnSlimes are read (the newest).
std::vector<OwnSlime> read_own_slimes(std::string_view text, const MakerChoices& choices);
/// The stored text of the slimes: {"v":1,"slimes":[{"id":1,"base":"jelly","colour":3,"addins":["beads"]}]}.
std::string write_own_slimes(const std::vector<OwnSlime>& slimes);

/// The slime type an own slime is: the base's spring, pressure values and sounds, the base's
/// matcap in grey (`grey_matcap`, when there is one) tinted with the colour, and the add-ins on
/// its material.
Slime make_slime(const Slime& base, tw::Color colour, const tw::Sprite* grey_matcap,
                 const std::vector<const AddinLook*>& addins);

}  // namespace slime
