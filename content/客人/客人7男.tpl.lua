-- 客人7男, a customer: the dog.
return require("kit.template").template(require "cast.customers.template"("客人7男", "cast/dog"))
