/*
 * Derives captions from localised texts: headings in upper case, onward buttons in lower case with
 * an arrow.
 */
#include "core/screens/screen_script.h"

#include "core/text_util.h"
#include "engine/text.h"

namespace lift {

std::string ScreenScript::Heading(const std::string& id) { return ToUpper(Localised(id)); }

std::string ScreenScript::Onward(const std::string& id) { return ToLower(Localised(id)) + " →"; }

}  // namespace lift
