#pragma once

#include <string>
#include <vector>

namespace lift {

/// An account that works without the LMS.
struct Account {
  enum class Opens { Menu, InspectionDemo, OperationDemo };

  /// Both in lower case.
  std::string userName;
  std::string password;
  Opens opens = Opens::Menu;
};

/// The settings of an installation.
struct Settings {
  /// The settings of this run, put in place before the first scene loads.
  static Settings& Current();

  /// Takes over the keys that the JSON file at `path` holds. Throws a `ContentError` when the file
  /// is unreadable, over 1 MiB, ill-typed or names an LMS to which credentials cannot be sent
  /// safely.
  void Override(const std::string& path);

  /// Ends in "/".
  std::string lmsApiUrl;
  /// Ends in "/"; empty for the videos that ship with the program.
  std::string videoBaseUrl;
  std::string forgotPasswordUrl;
  std::string statusLogUrl;
  std::vector<Account> accounts;
};

}  // namespace lift
