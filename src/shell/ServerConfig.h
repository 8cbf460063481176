#pragma once
// The version and maintenance values of the configuration answer. Everything 0 or false when created.

class ServerConfig {
  public:
    float AV = 0;            ///< current version of the store flavour ("AV")
    float AV_WEB = 0;        ///< current version of the web flavour ("AV_PLAY")
    float IV = 0;            ///< current version on iPhone ("IV")
    bool AFDNV_WEB = false;  ///< the web flavour's update is mandatory ("AFDNV_PLAY")
    bool AFDNV = false;      ///< the store flavour's update is mandatory ("AFDNV")
    bool IFDNV = false;      ///< the iPhone update is mandatory ("IFDNV")
    bool m_Mode = false;     ///< the server is in maintenance ("MM")
};
