-- The day's settlement panel, for a screen that holds it (the restaurant's UI shell makes it when
-- it has none).
return require("kit.template").template(require("结算.panel")())
