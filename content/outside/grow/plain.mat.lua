-- Plain clay: how a growing piece looks before its growth takes it over.
return { shader = "Clay/Lit" }
