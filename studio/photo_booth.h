// The camera button of the studio and of the contest's result: a photo of the
// dressed girl on her background, with none of the interface and no adverts,
// saved as a PNG. A white flash and a small thumbnail say it worked; a failed
// save says so in one line and changes nothing else.
#pragma once

#include <string>
#include <vector>

#include "platform/api.h"

namespace studio {

class Photo_Booth : public tw::Component {
public:
    std::vector<tw::GameObject*> subjects;  ///< what the photo shows (her and her background), with their children
    tw::GameObject* flash = nullptr;        ///< a white picture over the screen, inactive at rest
    tw::GameObject* thumbnail = nullptr;    ///< shows the photo small (in its child 0, if any) for a moment
    tw::GameObject* message = nullptr;      ///< a one-line text (its own or its child 0's) for a failed save
    std::string file_name = "Look.png";     ///< the photo's file name; a taken name gets a number
    float thumbnail_seconds = 2.5f;         ///< how long the thumbnail shows

    void photo_btn();

    static void describe(tw::TypeBuilder<Photo_Booth>& t);

private:
    tw::Routine show_taken(const tw::Sprite* picture);
    tw::Routine show_failure(std::string line);
};

}  // namespace studio
