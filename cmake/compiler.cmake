set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

# Game values must be exact in single precision, so no contraction and never fast-math.
add_compile_options(-Wall -Wextra -Werror -ffp-contract=off -pthread)
# Option records are filled with designated initialisers that leave the other members at their defaults.
add_compile_options(-Wno-missing-field-initializers)
# Debian 12's standard library trips this warning inside its own std::stable_sort.
add_compile_options(-Wno-deprecated-declarations)
add_compile_options(-ffile-prefix-map=${CMAKE_SOURCE_DIR}/=)
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)
add_link_options(-fuse-ld=lld-19 -pthread)
include_directories(${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR})

set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

# Unoptimised for quick rebuilds. Only the engine, where the hot loops are, is optimised (see targets.cmake).
set(ZARN_SANITIZERS "-fsanitize=address,undefined -fno-sanitize-recover=all")
set(CMAKE_CXX_FLAGS_CHECK "-g1 -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS ${ZARN_SANITIZERS}")
