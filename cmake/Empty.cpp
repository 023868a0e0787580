// Lets a layer without sources build.
