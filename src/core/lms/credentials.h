#pragma once

#include <string>

namespace lift {

/// The Base64 of "name:password", as in HTTP Basic authentication.
std::string EncodeCredentials(const std::string& username, const std::string& password);

/// Text from the server made fit for the log and the screen: cut to a readable length, and with
/// the `encoded` credentials and their password blanked out, should the server have echoed them.
std::string Redacted(std::string text, const std::string& encoded);

}  // namespace lift
