#pragma once
// The one list of keys whose values never reach the log. The runner installs it as the log's masker, so
// every line is masked by it, and the link masks the envelopes it writes with it.

#include <string>
#include <vector>

/// Passwords and one-time passwords, the stored sign-in token, social tokens and ids, bank and UPI
/// details, document numbers and pictures, the payment signature and the payer's contact.
const std::vector<std::string>& SecretKeys();
