# Every target of the project builds with these; the tree is expected to build without warnings.
add_library(vorlenk_warnings INTERFACE)
target_compile_options(vorlenk_warnings INTERFACE -Wall -Wextra)
# Clang's -Wall also warns of a node's factory init(...) hiding the plain init() it inherits, a
# pattern every node class here follows by design; GCC's -Wall, which the tree is kept clean
# under, does not. The fuzz preset builds with clang, so the two are made to agree.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    target_compile_options(vorlenk_warnings INTERFACE -Wno-overloaded-virtual)
endif()
