# Third-party libraries that engine modules link against.
find_package(OpenSSL REQUIRED)
find_package(CURL REQUIRED)
find_package(Boost 1.74 REQUIRED)
target_link_libraries(engine PUBLIC OpenSSL::SSL OpenSSL::Crypto CURL::libcurl Boost::headers)

# Bullet (libbullet-dev), double-precision build, behind engine/physics. Debian's BulletConfig.cmake names
# libraries the package does not ship, so the libraries are found by name. The precision define is public:
# whatever includes a Bullet header must agree with the library on it.
find_path(BULLET_INCLUDE_DIR btBulletDynamicsCommon.h PATH_SUFFIXES bullet REQUIRED)
foreach(lib BulletDynamics BulletCollision LinearMath)
  find_library(BULLET_${lib}_LIBRARY NAMES ${lib}-float64 REQUIRED)
  list(APPEND BULLET_LIBRARIES ${BULLET_${lib}_LIBRARY})
endforeach()
target_include_directories(engine SYSTEM PUBLIC ${BULLET_INCLUDE_DIR})
target_compile_definitions(engine PUBLIC BT_USE_DOUBLE_PRECISION)
target_link_libraries(engine PUBLIC ${BULLET_LIBRARIES})

# FreeType (libfreetype-dev) draws the texts of engine/render in DejaVu Sans (fonts-dejavu-core).
find_package(Freetype REQUIRED)
target_link_libraries(engine PRIVATE Freetype::Freetype)

# zlib (zlib1g-dev) deflates the PNG files that engine/assets writes.
find_package(ZLIB REQUIRED)
target_link_libraries(engine PRIVATE ZLIB::ZLIB)
