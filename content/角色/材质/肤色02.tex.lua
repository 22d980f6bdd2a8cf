-- Skin colour 2: one flat colour, multiplied into white clay.
return { size = { 8, 8 }, svg = '<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8" fill="#f3bf98"/></svg>' }
