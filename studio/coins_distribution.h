// Opens every coin-badged item of the studio at each start: the badge turns
// transparent and inert and the item's button answers taps. Nothing is saved.
#pragma once

#include "platform/api.h"

namespace studio {

class Coins_Distribution : public tw::Component {
public:
    void start() override;
    static void describe(tw::TypeBuilder<Coins_Distribution>&) {}
};

}  // namespace studio
