// Text catalogs in the 13 UI languages.
