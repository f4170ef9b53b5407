# Every dependency comes from Debian's packages (scripts/setup installs them).
find_package(Threads REQUIRED)
find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_image REQUIRED CONFIG)
find_package(PNG REQUIRED)
find_package(SDL2_mixer REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(SQLite3 REQUIRED)
find_package(pugixml REQUIRED CONFIG)
# The tests and benchmarks need GoogleTest and Google Benchmark, which playing does not (see
# VORLENK_TESTS in the top CMakeLists.txt).
if(VORLENK_TESTS AND NOT VORLENK_FUZZ)
    find_package(GTest REQUIRED)
    find_package(benchmark REQUIRED CONFIG)
endif()
# Debian's JDK, whatever other JDK the machine may have first on PATH.
if(NOT DEFINED ENV{JAVA_HOME} AND EXISTS /usr/lib/jvm/java-17-openjdk-amd64)
    set(JAVA_HOME /usr/lib/jvm/java-17-openjdk-amd64)
endif()
find_package(Java 17 REQUIRED COMPONENTS Development)
find_package(JNI REQUIRED COMPONENTS JVM)
include(UseJava)
