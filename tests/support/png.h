#pragma once

#include <string>

#include "tests/support/picture.h"

// A PNG file of one colour, so many pixels square.
std::string SolidPng(const Rgb& color, int size = 256);
