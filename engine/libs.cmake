# Third-party libraries that engine modules link against.
find_package(OpenSSL REQUIRED)
find_package(CURL REQUIRED)
find_package(Boost 1.74 REQUIRED)
target_link_libraries(engine PUBLIC OpenSSL::SSL OpenSSL::Crypto CURL::libcurl Boost::headers)
