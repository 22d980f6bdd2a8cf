-- Raw toppings of the baked pasta: see-through as they melt away.
return { shader = "Food/Blend", blend = "alpha" }
