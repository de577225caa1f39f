#pragma once

// Marks a member of the engine's container templates as a public symbol of the Windows library, for each
// instance of it that the library compiles (see plugin/resources/engine_containers.cpp). Elsewhere it
// marks nothing.
#ifdef _WIN32
#define KY_EXPORT __declspec(dllexport)
#else
#define KY_EXPORT
#endif
