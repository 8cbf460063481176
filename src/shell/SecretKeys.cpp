#include "shell/SecretKeys.h"

const std::vector<std::string>& SecretKeys() {
    static const std::vector<std::string> keys{
        "pwd", "password", "otp", "oft", "number", "IFSC", "upi", "a_h_name", "bank_name", "signature",
        "token", "Token", "customerPhone", "customerEmail", "customerName", "image", "imageBack",
        // Social ids and the stored Google id identify a person.
        "gid", "fid", "GoogleID", "AT"};
    return keys;
}
