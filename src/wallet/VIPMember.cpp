#include "wallet/VIPMember.h"

#include "wallet/WalletView.h"

void VIPMember::OpenVIPMember() {
    wallet::SetScale(&object(), 1);
}

void VIPMember::CloseVIPMember() {
    wallet::SetScale(&object(), 0);
}
