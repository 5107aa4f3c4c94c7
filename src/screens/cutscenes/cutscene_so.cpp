/*
 * Names the fields that a cutscene record and its slides are read from; a slide needs both its
 * text and its picture.
 */
#include "screens/cutscenes/cutscene_so.h"

#include "platform/assets/fields.h"
#include "platform/audio/audio_clip.h"

namespace duskar {

void CusceneStep::Describe(Fields<CusceneStep>& fields) {
    fields.Required("text", &CusceneStep::text);
    fields.Required("image", &CusceneStep::image);
}

void CutsceneSO::Describe(Fields<CutsceneSO>& fields) {
    fields.Optional("steps", &CutsceneSO::steps);
    fields.Required("cutsceneSong", &CutsceneSO::cutsceneSong);
    // At the default speeds a text of 120 characters takes 5 seconds, or 2 while sped up.
    fields.Optional("tipewritterSkipSpeed", &CutsceneSO::tipewritterSkipSpeed);
    fields.Optional("tipewritterSpeed", &CutsceneSO::tipewritterSpeed);
    fields.Optional("fadeDuration", &CutsceneSO::fadeDuration);
    fields.Optional("timeToStart", &CutsceneSO::timeToStart);
}

}  // namespace duskar
