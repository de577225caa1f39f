// Starts the system's Chromium, or the one that CHROMIUM names.

import { execSync } from 'node:child_process';
import { chromium } from 'playwright-core';

export function launchBrowser() {
  return chromium.launch({
    executablePath: process.env.CHROMIUM ?? execSync('command -v chromium').toString().trim(),
    args: ['--disable-background-networking', '--disable-component-update', '--enable-unsafe-swiftshader'],
  });
}
