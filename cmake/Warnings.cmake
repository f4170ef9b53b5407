# Every target of the project builds with these; the tree is expected to build without warnings.
add_library(vorlenk_warnings INTERFACE)
target_compile_options(vorlenk_warnings INTERFACE -Wall -Wextra)
