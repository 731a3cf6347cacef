/*
 * Takes a photo of the chosen subjects on a button tap and shows the outcome for a few seconds.
 * The tap saves first, then starts one of two timed routines, for success or failure. Each routine
 * begins by hiding the other's display, because a routine stopped by a newer tap never reaches its
 * own closing lines.
 */
#include "photo_booth.h"

#include "platform/app/photo.h"
#include "platform/ui/text.h"

namespace studio {

void Photo_Booth::describe(tw::TypeBuilder<Photo_Booth>& t) {
    using P = Photo_Booth;
    t.field("subjects", &P::subjects, "what the photo shows, with their children")
        .field("flash", &P::flash, "a white picture over the screen, inactive at rest")
        .field("thumbnail", &P::thumbnail, "shows the photo small for a moment, inactive at rest")
        .field("message", &P::message, "a one-line text for a failed save, inactive at rest")
        .field("file_name", &P::file_name, "the photo's file name; \"Look.png\" by default")
        .field("thumbnail_seconds", &P::thumbnail_seconds, "seconds the thumbnail shows; 2.5 by default")
        .handler("photo_btn", &P::photo_btn);
}

void Photo_Booth::photo_btn() {
    const std::vector<const tw::GameObject*> shown(subjects.begin(), subjects.end());
    const tw::Photos::Taken taken = tw::Photos::main().take(shown, file_name);
    // Without this, an earlier tap's timer could hide the new thumbnail or message too soon.
    stop_all_routines();
    if (!taken.ok) {
        tw::log("photo not saved: " + taken.error);
        start_routine(show_failure("The photo could not be saved"));
        return;
    }
    tw::log("photo saved: " + tw::Photos::main().last());
    start_routine(show_taken(taken.thumbnail));
}

tw::Routine Photo_Booth::show_taken(const tw::Sprite* picture) {
    if (message) message->set_active(false);
    if (flash) {
        flash->set_active(true);
        // The previous fade left the alpha at 0, so it is raised again before each flash.
        if (auto* image = flash->get<tw::Image>()) image->color.a = 0.9f;
        tw::tweens().alpha(*flash, 0, 0.35f);
    }
    if (thumbnail) {
        // The photo goes into the frame's child when it has one.
        tw::GameObject* holder = thumbnail->child(0) ? thumbnail->child(0) : thumbnail;
        if (auto* image = holder->get<tw::Image>(); image && picture) image->sprite = picture;
        thumbnail->set_active(true);
    }
    // Slightly longer than the 0.35 s fade, so the flash is switched off only once invisible; with
    // the default 2.5 s the thumbnail shows for about 2.9 s.
    co_await tw::wait(0.4);
    if (flash) flash->set_active(false);
    co_await tw::wait(thumbnail_seconds);
    if (thumbnail) thumbnail->set_active(false);
}

tw::Routine Photo_Booth::show_failure(std::string line) {
    if (thumbnail) thumbnail->set_active(false);
    // Stays null when there is no message, so finding a text below also proves that message can be
    // used.
    tw::GameObject* line_holder = message && message->child(0) ? message->child(0) : message;
    if (auto* text = line_holder ? line_holder->get<tw::Text>() : nullptr) {
        text->text = std::move(line);
        message->set_active(true);
    }
    co_await tw::wait(3);
    if (message) message->set_active(false);
}

}  // namespace studio
