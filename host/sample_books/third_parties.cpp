/*
 * Fills the sample books with places, classes and third parties, and returns the codes of the
 * third parties for later rows to use. Departments, cities and classes go in first, since each
 * third party carries a city code and a class code from them. One Registry then builds every third
 * party's row and inserts it, drawing the varied fields from a single Dice. The order of the draws
 * therefore decides what each row holds: a draw added or moved changes the rows after it. Nothing
 * here commits; that is left to the owner of the transaction.
 */
#include "host/sample_books/third_parties.h"

#include "host/sample_books/dice.h"
#include "platform/data/tables.h"

namespace talverin::sample {
namespace {

constexpr std::pair<const char*, const char*> kDepartments[] = {
    {"05", "Antioquia"}, {"08", "Atlántico"}, {"11", "Bogotá D.C."}, {"13", "Bolívar"},
    {"15", "Boyacá"},    {"52", "Nariño"},    {"68", "Santander"},   {"76", "Valle del Cauca"}};

constexpr std::pair<const char*, const char*> kCities[] = {
    {"05001", "Medellín"},  {"05360", "Itagüí"},       {"08001", "Barranquilla"},    {"11001", "Bogotá"},
    {"13001", "Cartagena"}, {"15001", "Tunja"},        {"52001", "Pasto"},           {"68001", "Bucaramanga"},
    {"76001", "Cali"},      {"76109", "Buenaventura"}, {"PA001", "Ciudad de Panamá"}};

constexpr std::pair<const char*, const char*> kClasses[] = {
    {"CL", "Clientes"}, {"EM", "Empleados"}, {"FI", "Entidades financieras"}, {"PR", "Proveedores"}};

constexpr const char* kGivenNames[] = {"Andrés", "Beatriz", "Camilo", "Diana", "Esteban", "Fabiola", "Germán",
                                       "Inés",   "Julián",  "Lucía",  "Óscar", "Ángela",  "Ramón"};
constexpr const char* kSurnames[] = {"Acuña",  "Bermúdez", "Castaño",   "Duque", "Echeverri",
                                     "Gaitán", "Ibáñez",   "Londoño",   "Muñoz", "Ordóñez",
                                     "Patiño", "Quintero", "D'Achiardi"};
constexpr const char* kCustomerTrades[] = {"Constructora", "Ferretería", "Depósito", "Obras", "Acabados"};
constexpr const char* kSupplierTrades[] = {"Distribuidora", "Industrias", "Suministros", "Transportes"};
constexpr const char* kLegalForms[] = {"S.A.S.", "Ltda.", "& Cía.", "S.A."};

class Registry {
 public:
  explicit Registry(Transaction& books) : books_(books) {}

  std::string Person() {
    // Drawn in a statement of its own because C++ does not fix the order in which the operands of
    // + are evaluated, and both draws use the same Dice.
    const std::string given_name = dice_.Pick(kGivenNames);
    return given_name + " " + dice_.Pick(kSurnames);
  }

  std::string Firm(const char* trade) {
    const std::string surname = dice_.Pick(kSurnames);
    // The parentheses make a std::string first; without them, trade + " " would add two pointers
    // and not compile.
    return trade + (" " + surname + " ") + dice_.Pick(kLegalForms);
  }

  // Inserts one row and returns its code, which is the tax number as text. Only class "EM" counts
  // as a person, who gets no fax and no legal representative and so uses up fewer draws than a
  // firm.
  std::string Add(int tax_number, const std::string& name, const std::string& of_class) {
    const std::string code = std::to_string(tax_number);
    const bool is_person = of_class == "EM";
    // Braced initializers run from left to right, so the draws follow the order of the fields.
    PRO row{.IDTERCERO = code,
            .RAZONSOCIAL = name,
            .NIT = code,
            .DIGITO = CheckDigit(code),
            .DIRECCION = Address(),
            .CIUDAD = dice_.Pick(kCities).first,
            .TELEFONOS = std::to_string(3'100'000'000 + dice_.Below(100'000'000)),
            .FAX = is_person ? "" : std::to_string(6'012'000'000 + dice_.Below(7'000'000)),
            .R_LEGAL = is_person ? "" : Person(),
            .CLASE = of_class,
            .CUENTA = std::to_string(10'000'000 + dice_.Below(90'000'000)),
            .BANCO = dice_.OneIn(2) ? "0007" : "0051",
            .REGIMENIVA = is_person ? "Simplificado" : "Comun",
            .FORMAPAGO = dice_.OneIn(3) ? "Contado" : "Credito"};
    books_.Insert(row);
    return code;
  }

 private:
  std::string Address() {
    std::string address = dice_.OneIn(2) ? "Calle" : "Carrera";
    // Three numbers, each after its separator, give an address such as "Calle 45 # 12-80".
    for (const char* separator : {" ", " # ", "-"}) address += separator + std::to_string(1 + dice_.Below(99));
    return address;
  }

  Transaction& books_;
  Dice dice_{7};
};

void InsertPlacesAndClasses(Transaction& books) {
  for (const auto& [code, name] : kDepartments) books.Insert(dep = {code, name, "COLOMBIA"});
  books.Insert(dep = {"PA", "Panamá", "PANAMA"});
  // The first two characters of a city's code are its department: "05360" belongs to "05", and
  // "PA001" to the "PA" inserted just above.
  for (const auto& [code, name] : kCities) books.Insert(ciu = {code, std::string(code, 2), name});
  for (const auto& [code, name] : kClasses) books.Insert(cla = {code, name});
}

}  // namespace

ThirdParties InsertThirdParties(Transaction& books, int customer_count) {
  InsertPlacesAndClasses(books);
  Registry registry(books);
  ThirdParties parties;
  for (int index = 0; index < customer_count; ++index) {
    const char* trade = kCustomerTrades[index % std::size(kCustomerTrades)];
    // The steps of 37, 41 and 53 keep the codes distinct within a class, and the distant starting
    // numbers keep the classes apart.
    parties.customers.push_back(registry.Add(900'200'100 + index * 37, registry.Firm(trade), "CL"));
  }
  // Integer division: 10 customers bring 3 suppliers and 3 employees, and fewer than 3 customers
  // bring none.
  for (int index = 0; index < customer_count / 3; ++index) {
    const char* trade = kSupplierTrades[index % std::size(kSupplierTrades)];
    parties.suppliers.push_back(registry.Add(830'100'200 + index * 41, registry.Firm(trade), "PR"));
    parties.employees.push_back(registry.Add(1'020'300'400 + index * 53, registry.Person(), "EM"));
  }
  parties.bank = registry.Add(860'000'111, "Banco de la Cordillera S.A.", "FI");
  parties.insurer = registry.Add(860'000'222, "Seguros del Magdalena S.A.", "FI");
  return parties;
}

// Weighs the digits from the last one backwards. For "860000222" the sum is 2*3 + 2*7 + 2*13 +
// 6*37 + 8*41 = 596, which leaves 2 when divided by 11, so the digit is 9. The text must hold
// digits only, 15 at most, one for each weight.
std::string CheckDigit(const std::string& tax_number) {
  constexpr int kWeights[] = {3, 7, 13, 17, 19, 23, 29, 37, 41, 43, 47, 53, 59, 67, 71};
  int sum = 0;
  for (std::size_t place = 0; place < tax_number.size(); ++place)
    sum += (tax_number.rbegin()[place] - '0') * kWeights[place];
  const int remainder = sum % 11;
  // Remainders 0 and 1 stand for themselves, since 11 less either would have two digits.
  return std::to_string(remainder < 2 ? remainder : 11 - remainder);
}

}  // namespace talverin::sample
