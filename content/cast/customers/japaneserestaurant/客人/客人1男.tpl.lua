-- 客人1男, a guest of the inn who comes with its package: the frog in its yukata.
return require("kit.template").template(require "cast.customers.template"("客人1男", "cast/customers/japaneserestaurant/frog"))
