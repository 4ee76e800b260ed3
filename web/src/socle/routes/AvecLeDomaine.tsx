// The screens that call the domain are drawn once its module is loaded (the page starts loading it as it
// opens). Only the sign-in form stands outside, so that a first visit over a slow link can type while the
// module still arrives.
import { type ReactNode, Suspense, use } from 'react';
import { chargerDomaine, domaineCharge } from '../../domaine';

export function AvecLeDomaine({ children }: { children: ReactNode }) {
  return (
    <Suspense fallback={null}>
      <UneFoisCharge>{children}</UneFoisCharge>
    </Suspense>
  );
}

function UneFoisCharge({ children }: { children: ReactNode }) {
  // Once loaded, drawn at once: `use` would still wait a turn for a promise it has not seen.
  if (!domaineCharge()) use(chargerDomaine());
  return children;
}
