# The target `jni`: the JDK's headers alone. The library is loaded by a Java VM, and never links to one.
file(GLOB jdk_includes /usr/lib/jvm/*/include)
find_path(JNI_HEADERS jni.h HINTS $ENV{JAVA_HOME}/include ${jdk_includes} REQUIRED)
add_library(jni INTERFACE)
target_include_directories(jni SYSTEM INTERFACE ${JNI_HEADERS} ${JNI_HEADERS}/linux)
