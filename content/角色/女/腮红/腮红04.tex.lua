-- Girl's cheeks 4: a star, on a see-through ground.
return { size = { 64, 64 }, svg = '<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64"><defs></defs><polygon points="32.0,5.0 24.6,22.8 5.4,24.3 20.0,36.9 15.5,55.7 32.0,45.6 48.5,55.7 44.0,36.9 58.6,24.3 39.4,22.8" fill="#ffa0b4"/></svg>' }
