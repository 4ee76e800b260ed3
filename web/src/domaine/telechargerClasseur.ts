// Offering a written workbook (classeurXlsx) for download from the page.

export const TYPE_XLSX = 'application/vnd.openxmlformats-officedocument.spreadsheetml.sheet';

/** Offers the written workbook for download under `nomDuFichier`; the object address lives one second. */
export function telechargerClasseur(octets: Uint8Array<ArrayBuffer>, nomDuFichier: string): void {
  const adresse = URL.createObjectURL(new Blob([octets], { type: TYPE_XLSX }));
  const lien = document.createElement('a');
  lien.href = adresse;
  lien.download = nomDuFichier;
  lien.click();
  setTimeout(() => URL.revokeObjectURL(adresse), 1000);
}
