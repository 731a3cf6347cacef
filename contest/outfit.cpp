#include "outfit.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/random.h"

namespace contest {

std::string cut_entry(const std::string& entry, Cut cut) {
    if (!cut.separator) return entry;
    std::size_t end = 0;
    for (int part = 0; part < cut.parts; ++part) {
        end = entry.find(cut.separator, part == 0 ? 0 : end + 1);
        if (end == std::string::npos) return entry;
    }
    return entry.substr(0, end);
}

std::optional<std::string> pick_filled(const NameList& list) {
    if (std::none_of(list.begin(), list.end(), [](const MaybeName& e) { return e.has_value(); })) return std::nullopt;
    // Drawing over the whole capacity until a filled entry comes up gives each filled entry the same chance.
    for (;;) {
        const auto& entry = list[static_cast<std::size_t>(tw::Random::range(0, static_cast<int>(list.size())))];
        if (entry) return *entry;
    }
}

namespace {

using GM = GameManager;
constexpr Cut kHyphen{'-', 1};

OutfitStep common(const char* category, MaybeName GM::*worn, NameList GM::*pool, const char* pool_name,
                  const char* folder, const char* player_slot, const char* opponent_slot, Cut cut = kHyphen) {
    return OutfitStep{.category = category,
                      .worn = worn,
                      .pool = pool,
                      .pool_name = pool_name,
                      .cut = cut,
                      .layers = {Layer{folder, player_slot, opponent_slot, worn, ""}, Layer{}}};
}

// Lens, lips and eyebrows of the player get their sprite but keep the visibility the scene gives them.
OutfitStep player_keeps_visibility(OutfitStep step) {
    step.show_player = false;
    return step;
}

OutfitStep bikini() {
    OutfitStep step = common("bikni", &GM::bikni, nullptr, "", "Bikni/", "Bikini1", nullptr);
    step.clear = false;  // a bikini stays on in later contests until the studio changes it
    step.base = true;    // both girls start in the studio's swimsuit and never lose it
    return step;
}

// The lash pick is used whole: the contest's lash pictures are named after the icon.
OutfitStep eyelash() {
    OutfitStep step = common("eyeshade", &GM::eyeshade, &GM::gm_eyelash, "gm_eyelash", "EyeLash/", "Eyes_Back1",
                             "Eyes_Back2", Cut{});
    step.layers[0].opponent_suffix = "_icon_back";
    step.layers[1] = Layer{"EyeLash/", "Eyes_Front1", "Eyes_Front2", &GM::eyeshade2, "_icon_front"};
    step.layer_count = 2;
    return step;
}

// Body and face always show; the step only changes their pictures.
OutfitStep skin() {
    OutfitStep step =
        common("skin", &GM::skin_color, &GM::gm_skintone, "gm_skintone", "SkinTone/", "Body1", "Body2");
    step.layers[1] = Layer{"SkinToneFace/face_", "Face1", "Face2", &GM::skin_color, ""};
    step.layer_count = 2;
    step.show_player = step.show_opponent = false;
    return step;
}

const OutfitStep kSteps[] = {
    // A dress keeps two parts of its icon name, as in the studio: D_4 of D_4_icon.
    common("dress", &GM::dress, &GM::gm_dress, "gm_dress", "Dress/", "Dress1", "Dress2", Cut{'_', 2}),
    common("glasses", &GM::glasses, &GM::gm_glasses, "gm_glasses", "Glasses/", "Glasses1", "Glasses2"),
    common("earings", &GM::earings, &GM::gm_earings, "gm_earings", "Earings/", "Earings1", "Earings2"),
    bikini(),
    eyelash(),
    player_keeps_visibility(common("lens", &GM::lens, &GM::gm_lens, "gm_lens", "Lens/", "Lens1", "Lens2")),
    player_keeps_visibility(common("lips", &GM::lips, &GM::gm_lips, "gm_lips", "Lips/", "Lips1", "Lips2")),
    player_keeps_visibility(
        common("eyebrows", &GM::eyebrows, &GM::gm_eyebrow, "gm_eyebrow", "EyeBrow/", "EyeBrows1", "EyeBrows2")),
    common("braceletright", &GM::braceletright, &GM::gm_braceletright, "gm_braceletright", "BraceletRight/",
           "Bracelet_Right1", "Bracelet_Right2"),
    common("braceletleft", &GM::braceletleft, &GM::gm_braceletleft, "gm_braceletleft", "BraceletLeft/",
           "Bracelet_Left1", "Bracelet_Left2"),
    common("gloves", &GM::gloves, &GM::gm_gloves, "gm_gloves", "Gloves/", "Gloves1", "Gloves2"),
    common("handbagleft", &GM::hbl, &GM::gm_lefthandbag, "gm_lefthandbag", "LeftHandBag/", "Hand_Bag_Left1",
           "Hand_Bag_Left2"),
    common("handbagright", &GM::hbr, &GM::gm_righthandbag, "gm_righthandbag", "RightHandBag/", "Hand_Bag_Right1",
           "Hand_Bag_Right2"),
    common("jacket", &GM::jacket, &GM::gm_jacket, "gm_jacket", "Jacket/", "Jacket1", "Jacket2"),
    common("necklace", &GM::necklace, &GM::gm_necklace, "gm_necklace", "Necklace/", "Necklace1", "Necklace2"),
    common("pants", &GM::pants, &GM::gm_pants, "gm_pants", "Pants/", "Pants1", "Pants2"),
    common("scarf", &GM::scarf, &GM::gm_scarf, "gm_scarf", "Scarf/", "Scarf1", "Scarf2"),
    common("shoes", &GM::shoes, &GM::gm_shoes, "gm_shoes", "Shoes/", "Shoes1", "Shoes2"),
    common("shoulderleftbag", &GM::slb, &GM::gm_shoulderleftbag, "gm_shoulderleftbag", "ShoulderLeftBag/",
           "Shoulder_Left_Bag1", "Shoulder_Left_Bag2"),
    // The player's slot is spelled so in the scene.
    common("shoulderrightbag", &GM::srb, &GM::gm_shoulderrightbag, "gm_shoulderrightbag", "ShoulderRightBag/",
           "Shoudler_Right_Bag1", "Shoulder_Right_Bag2"),
    common("skirt", &GM::skirt, &GM::gm_skirt, "gm_skirt", "Skirt/", "Skirt1", "Skirt2"),
    common("socks", &GM::socks, &GM::gm_socks, "gm_socks", "Socks/", "Socks1", "Socks2"),
    common("tights", &GM::tights, &GM::gm_tights, "gm_tights", "Tights/", "Tights1", "Tights2"),
    common("top", &GM::top, &GM::gm_top, "gm_top", "Top/", "Top1", "Top2"),
    common("tunic", &GM::tunic, &GM::gm_tunic, "gm_tunic", "Tunic/", "Tunic1", "Tunic2"),
    common("blushon", &GM::blushon, &GM::gm_blushon, "gm_blushon", "Blushon/", "Blushon1", "Blushon2"),
    common("coat", &GM::coat, &GM::gm_coat, "gm_coat", "Coat/", "Coat1", "Coat2"),
    common("hair", &GM::hair, &GM::gm_hair, "gm_hair", "Hair/", "Hair1", "Hair2"),
    common("hat", &GM::hat, &GM::gm_hat, "gm_hat", "Hat/", "Hat1", "Hat2"),
    skin(),
};

}  // namespace

std::span<const OutfitStep> outfit_steps() { return kSteps; }

const OutfitStep& outfit_step(std::string_view category) {
    for (const OutfitStep& step : kSteps)
        if (category == step.category) return step;
    throw std::out_of_range("no dressing step for " + std::string(category));
}

}  // namespace contest
