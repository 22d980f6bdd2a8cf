-- Girl's cheeks 7: two rings, on a see-through ground.
return { size = { 64, 64 }, svg = '<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64"><defs></defs><circle cx="32" cy="32" r="26" fill="none" stroke="#ff7f8f" stroke-width="7"/><circle cx="32" cy="32" r="10" fill="#ff7f8f"/></svg>' }
