-- Girl's cheeks 2: a heart, on a see-through ground.
return { size = { 64, 64 }, svg = '<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64"><defs></defs><path d="M32 48.0 C0.0 26.0 20.0 6.0 32 23.0 C44.0 6.0 64.0 26.0 32 48.0 Z" fill="#ff6f8a"/></svg>' }
