-- Girl's cheeks 9: a deep rosy oval, on a see-through ground.
return { size = { 64, 64 }, svg = '<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64"><defs></defs><ellipse cx="32" cy="32" rx="30" ry="22" fill="#f0485e" fill-opacity=".75"/></svg>' }
