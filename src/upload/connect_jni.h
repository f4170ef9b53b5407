#pragma once

// The save store's side of JNI, apart from connect.h so that only the files that meet Java see
// JNI's types.

#include <jni.h>

#include <string>

// The UTF-8 bytes of a Java string; null or empty gives the empty text.
std::string jstringTostring(JNIEnv* env, jstring text);

// The Java part's notice of a change of the network state (registered by the app's application
// object when the Java VM starts).
extern "C" JNIEXPORT void JNICALL Java_com_zuq_vorlenk_VorLenk_ConnectStateChangeHandle(JNIEnv*,
                                                                                        jobject);
