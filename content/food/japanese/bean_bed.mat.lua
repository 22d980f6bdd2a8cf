-- The whole beans, which melt away into the paste as they boil.
return { blend = "alpha" }
