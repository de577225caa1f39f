#pragma once

// Declares a function that the page's JavaScript supplies, in its import group `group`.
#define PAGE_IMPORT(group, name) extern "C" __attribute__((import_module(group), import_name(name)))

// Defines a function that the page's JavaScript calls.
#define PAGE_EXPORT(name) extern "C" __attribute__((used, export_name(name)))
