#pragma once

#include <string>
#include <vector>

#include "tests/support/picture.h"

// A PNG file of 8-bit RGB pixels, rows from the top.
std::string RgbPng(int width, int height, const std::vector<Rgb>& pixels);

// A PNG file of one colour, so many pixels square.
std::string SolidPng(const Rgb& color, int size = 256);

// The same of one grey channel.
std::string GreyPng(int size);
